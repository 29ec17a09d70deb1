#pragma once
// The K1EA export: one fixed-column line of 84 characters per QSO, no
// header, written to "\Esporta\" + own call + ".res".

#include <QDate>
#include <QString>
#include <QTime>

#include "logfiles/FileEsporta.h"

struct QsoLog;

// The line of one QSO (a value longer than its field pushes the rest right).
QString RigaK1ea(const QsoLog& q, const QDate& data, const QTime& ora);

QString NomeFileK1ea(const Globali& g);

// Message 15 for a log without rows; otherwise writes the file and shows
// message 12. False with the reason when the file could not be written or a
// row's date or time cannot be read (nothing is written then).
bool EsportaK1ea(ContestoEsportazione& c, QString* errore);
