#pragma once
// Where a comparison of scoring looks: the rows on the same band, on the same
// band and in the same mode, in the same mode, or every row of the contest.
// The live scans, the recalculation's multiplier marks and its duplicate key
// share it.

enum class Ambito { Banda, BandaModo, Modo, Contest };
