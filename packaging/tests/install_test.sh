#!/usr/bin/env bash
# Installs the build into a temporary prefix, then checks what a family gets:
# the installed programs start (their libraries found beside them, not in the
# build tree), odra_famille --version finds both library data trees, and the
# desktop entry, the metainfo and the icon are in place and valid.
set -euo pipefail
build=$(cd "$1" && pwd)
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" > /dev/null

fail() { echo "ÉCHEC : $*" >&2; exit 1; }

for program in odra_famille etat_foyer; do
  [ -x "$prefix/bin/$program" ] || fail "$program n'est pas installé"
  if ldd "$prefix/bin/$program" | grep -E "not found|$build/"; then
    fail "$program ne trouve pas ses bibliothèques installées"
  fi
done

# Started offscreen and away from the build tree; no data root given.
version=$(cd / && env -u ODRA_FAMILLE_DONNEES QT_QPA_PLATFORM=offscreen "$prefix/bin/odra_famille" --version)
echo "$version"
data="$prefix/share/odra-famille"
grep -qF "$data/jeunesse" <<< "$version" || fail "l'arbre Jeunesse n'est pas cherché sous $data"
grep -qF "$data/adulte" <<< "$version" || fail "l'arbre Adulte n'est pas cherché sous $data"
if grep -q "(absent" <<< "$version"; then fail "données introuvables"; fi

household=$(mktemp -d -p "$prefix")
state=$(env -u ODRA_FAMILLE_DONNEES "$prefix/bin/etat_foyer" --repertoire "$household")
if grep -q "(absente)" <<< "$state"; then fail "etat_foyer ne trouve pas les données : $state"; fi

desktop="$prefix/share/applications/odra-famille.desktop"
metainfo="$prefix/share/metainfo/odra-famille.metainfo.xml"
[ -f "$desktop" ] || fail "pas d'entrée de menu"
[ -f "$metainfo" ] || fail "pas de métadonnées AppStream"
for icon in scalable/apps/odra-famille.svg 16x16/apps/odra-famille.png 48x48/apps/odra-famille.png \
            256x256/apps/odra-famille.png; do
  [ -s "$prefix/share/icons/hicolor/$icon" ] || fail "icône absente : $icon"
done
if command -v desktop-file-validate > /dev/null; then
  desktop-file-validate "$desktop"
else
  echo "desktop-file-validate absent : entrée de menu non validée"
fi
if command -v appstreamcli > /dev/null; then
  appstreamcli validate --no-net --pedantic "$metainfo"
else
  echo "appstreamcli absent : métadonnées non validées"
fi
echo "installation vérifiée dans $prefix"
