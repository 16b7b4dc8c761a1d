#!/bin/bash
# Random play under AddressSanitizer and UndefinedBehaviorSanitizer, shared out over six early, middle and finished
# saves. The arguments are the number of events in all, a million by default, and a seed.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/.."

events=${1:-1000000}
cmake --preset dev >&2
cmake --build --preset dev --target journeys_tests assets >&2
GLIMMERDUNE_MONKEY_EVENTS=$(((events + 5) / 6)) GLIMMERDUNE_MONKEY_SEED=${2:-1} \
    ctest --test-dir build/dev --tests-regex MonkeyFrom --parallel 6 --timeout 0 --output-on-failure
echo "ok   $events random events"
