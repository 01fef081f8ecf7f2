#!/bin/sh
# An lxterminal whose shell writes every character typed or pasted into it to
# $ZANDUREX_TERMINAL_OUT at once (no line buffering), and shows it, as a
# shell would: the shown text is what confirms a paste.
exec lxterminal --no-remote -t PasteTerminal --geometry=80x10 \
  -e sh -c "stty -icanon; exec cat > \"\$ZANDUREX_TERMINAL_OUT\""
