#!/usr/bin/env bash
# Spelling (hunspell, French) and grammar (grammalecte) of every text,
# question, book title and Series A word of the bundled sources under data/.
# Prints file:line for each finding and exits non-zero when there is one.
# Arguments limit the check to paths under data/ (e.g. listes/ textes/adulte/).
set -euo pipefail
cd "$(dirname "$0")/.."
# Debian's grammalecte lives in the system's Python, whatever python3 is first on PATH.
exec /usr/bin/python3 tools/french/check_french.py "$@"
