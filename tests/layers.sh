#!/bin/bash
# Holds one layer of src/ to the rules that the linker cannot: cmake/layers.cmake makes a test of it for each.
# usage: layers.sh LIBRARY "ITS FOLDERS" "WHAT THEY LEAVE OUT" "THE FOLDERS THAT IT MAY INCLUDE"
set -euo pipefail
library=$1 folders=$2 left_out=$3 reach=" $4 "
cd "$(dirname "$(readlink -f "$0")")/../src"
mapfile -t files < <(find $folders -type f | grep -vE "^(${left_out// /|})(/|$)")
status=0
complain() { echo "$1"; status=1; }

while IFS=: read -r file line directive; do
  header=$(sed -E 's/[^"<]*["<]([^">]*).*/\1/' <<<"$directive")
  folder=${header%%/*}
  [[ $header != engine/platform/* ]] || folder=engine/platform
  if [[ $header == *SDL* ]]; then
    [[ $file == engine/platform/* ]] || complain "src/$file:$line: only engine/platform may include SDL"
  elif [[ $directive == *\"* || -f $header ]]; then
    [[ $reach == *" $folder "* && $header != *..* ]] || complain "src/$file:$line: $header lies against the arrows"
  fi
done < <(grep -HnE '^\s*#\s*include' "${files[@]}")

# A constant that is built at run time lies in writable memory too, so the source has the last word.
while read -r symbol; do
  name=$(sed -E 's/\[abi:[a-z0-9]*\]//g; s/.*:://' <<<"$symbol")
  grep -qE "^\s*(static |inline )*const [^=(]*\b$name\b" "${files[@]}" || complain "$symbol is a mutable global"
done < <(objdump -tC "$library" | grep -P '\s\.t?(data|bss)(?!\.rel\.ro)\S*\t0*[1-9a-f]' | cut -f2- |
  sed -E 's/^\S+ +(\.hidden )?//' | grep -vE '^(guard variable|DW\.ref|__odr_asan|(std|fmt|nlohmann)::)' | sort -u)
exit $status
