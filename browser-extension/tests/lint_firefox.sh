#!/bin/sh
# Lints the Firefox build with the pinned web-ext.
#   lint_firefox.sh NODE_PREFIX FIREFOX_BUILD
# Exit code 77 (a skip) when web-ext is not installed, except in CI.
set -eu
web_ext="$1/node_modules/.bin/web-ext"
if [ ! -x "$web_ext" ]; then
  echo "web-ext is not installed in $1 (./setup.sh build installs it)"
  [ -n "${CI:-}" ] && exit 1
  exit 77
fi
exec "$web_ext" lint --source-dir "$2" --no-input --warnings-as-errors --output text
