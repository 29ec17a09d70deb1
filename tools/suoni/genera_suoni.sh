#!/usr/bin/env bash
# Makes the program's WAV files from the list of sounds (data/sorgenti/suoni.tsv).
# A sound is made again only when its file is missing or its line of the list
# changed since the last run (the register keeps the lines last made); sounds
# dropped from the list are removed.
# Usage: genera_suoni.sh LIST OUTPUT_FOLDER REGISTER
# ESPEAK, SOX: the programs to use (default: espeak-ng and sox from PATH).
set -euo pipefail

lista=$1
uscita=$2
registro=$3
ESPEAK=${ESPEAK:-espeak-ng}
SOX=${SOX:-sox}
PARALLELI=${PARALLELI:-4}

# What every sound ends up as: 16-bit mono at 22050 Hz.
FORMATO=(-r 22050 -c 1 -b 16)

lavoro=$(mktemp -d)
trap 'rm -rf "$lavoro"' EXIT

declare -A fatti=()
if [[ -f "$registro" ]]; then
  while IFS= read -r riga; do fatti["$riga"]=1; done <"$registro"
fi

genera() {
  local nome=$1 tipo=$2 voce=$3 testo=$4
  local tmp
  tmp=$(mktemp -d "$lavoro/XXXXXX")
  case "$tipo" in
    voce)
      # Leading and trailing silence trimmed, so that spelled recordings follow
      # each other closely.
      "$ESPEAK" -v "$voce" -s 150 -w "$tmp/grezzo.wav" "$testo"
      "$SOX" "$tmp/grezzo.wav" "${FORMATO[@]}" "$tmp/suono.wav" \
        silence 1 0.02 0.5% reverse silence 1 0.02 0.5% reverse pad 0.03 0.03 norm -3
      ;;
    tono)
      # Whole cycles only (integer Hz over whole seconds), so the loop is seamless.
      local f=${testo%%:*} ms=${testo##*:}
      "$SOX" -n "${FORMATO[@]}" "$tmp/suono.wav" synth "$(awk "BEGIN{print $ms/1000}")" sine "$f" vol 0.5
      ;;
    toni)
      local i=0 passo f ms d parti=()
      for passo in $testo; do
        f=${passo%%:*}
        ms=${passo##*:}
        d=$(awk "BEGIN{print $ms/1000}")
        i=$((i + 1))
        if [[ "$f" == 0 ]]; then
          "$SOX" -n "${FORMATO[@]}" "$tmp/$i.wav" trim 0 "$d"
        else
          "$SOX" -n "${FORMATO[@]}" "$tmp/$i.wav" synth "$d" sine "$f" vol 0.5 fade t 0.005 "$d" 0.005
        fi
        parti+=("$tmp/$i.wav")
      done
      "$SOX" "${parti[@]}" "$tmp/suono.wav"
      ;;
    *)
      echo "genera_suoni: $nome: unknown kind '$tipo'" >&2
      return 1
      ;;
  esac
  mkdir -p "$(dirname "$uscita/$nome.wav")"
  mv -f "$tmp/suono.wav" "$uscita/$nome.wav"
  rm -rf "$tmp"
}

nuovo="$lavoro/registro"
: >"$nuovo"
declare -A nomi=()
fatti_ora=0
while IFS=$'\t' read -r nome tipo voce testo uso || [[ -n "${nome:-}" ]]; do
  [[ -z "$nome" || "$nome" == \#* || "$nome" == nome ]] && continue
  chiave="$nome"$'\t'"$tipo"$'\t'"$voce"$'\t'"$testo"
  printf '%s\n' "$chiave" >>"$nuovo"
  nomi["$nome"]=1
  if [[ -f "$uscita/$nome.wav" && -n "${fatti[$chiave]:-}" ]]; then continue; fi
  while (($(jobs -rp | wc -l) >= PARALLELI)); do wait -n || true; done
  (genera "$nome" "$tipo" "$voce" "$testo" || touch "$lavoro/errore") &
  fatti_ora=$((fatti_ora + 1))
done <"$lista"
wait

for riga in "${!fatti[@]}"; do
  nome=${riga%%$'\t'*}
  [[ -n "${nomi[$nome]:-}" ]] || rm -f "$uscita/$nome.wav"
done

if [[ -e "$lavoro/errore" ]]; then
  echo "genera_suoni: some sounds could not be made" >&2
  exit 1
fi
mkdir -p "$(dirname "$registro")"
mv -f "$nuovo" "$registro"
((fatti_ora == 0)) || echo "genera_suoni: $fatti_ora sounds made in $uscita"
