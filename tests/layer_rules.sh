#!/usr/bin/env bash
# Game code stands on platform/ only: no game folder, and not content/, may include
# SDL, Box2D, the web client or SQLite directly.
set -u
src=${1:?usage: layer_rules.sh SRC_DIR}
status=0
for dir in game combat spells items persistence lives online ui audio content; do
  [ -d "$src/$dir" ] || continue
  if hits=$(grep -rnE '#\s*include\s*[<"](SDL|SDL2/|box2d/|httplib|sqlite3|hiredis)' "$src/$dir"); then
    echo "layer rule broken in $dir/:"
    echo "$hits"
    status=1
  fi
done
if hits=$(grep -rnE '#\s*include\s*[<"](SDL|SDL2/)' "$src/platform" "$src/server" 2>/dev/null); then
  echo "only frontend/ and app/ may include SDL:"
  echo "$hits"
  status=1
fi
# The simulator and the built-in player it shares with the game run on the game's
# libraries alone: no SDL, no frontend, no library that platform/ wraps.
if hits=$(grep -nE '#\s*include\s*[<"](SDL|SDL2/|box2d/|httplib|sqlite3|hiredis|frontend/)' \
  "$src"/sim/* "$src"/app/autoplay* 2>/dev/null); then
  echo "sim/ and the built-in player stand on the game's libraries only:"
  echo "$hits"
  status=1
fi
# wavebound-server is a program of its own: it stands on none of the game's folders. Of
# platform/ it shares only what the game and the server must agree on byte for byte
# (the bundle files it serves, whole-file reads) and the version.
if hits=$(grep -rnE '#\s*include\s*"(platform|game|combat|spells|items|persistence|lives|online|ui|audio|content|frontend|app)/' "$src/server" 2>/dev/null |
  grep -vE '"platform/(bundles/[a-z0-9_]+\.h|files\.h|version\.h)"'); then
  echo "server/ may not include the game's code:"
  echo "$hits"
  status=1
fi
# The frontend draws through frontend/frame_drawing.cpp alone, which tells the renderer's
# cache what each frame drew over: a draw that bypasses it would leave trails behind.
if hits=$(grep -rnE 'SDL_Render(Geometry|FillRects?F?|Copy(Ex)?F?|Clear|Draw(Line|Point|Rect)s?F?)[[:space:]]*\(' \
  "$src/frontend" "$src/app" 2>/dev/null | grep -v '^[^:]*frontend/frame_drawing\.cpp:'); then
  echo "frontend/ and app/ draw through frontend/frame_drawing.h:"
  echo "$hits"
  status=1
fi
exit $status
