#!/bin/sh
# Stand-in for the speech-synthesis program in the tests: appends one line per start to the file
# named by GROTTO_SPEECH_STUB_LOG: its process id, the number of arguments, then each argument
# between brackets. Starts issued back to back may run at once, so each line is one write and
# readers order the lines by the id.
line="$$ $#"
for a in "$@"; do line="$line [$a]"; done
printf '%s\n' "$line" >>"$GROTTO_SPEECH_STUB_LOG"
