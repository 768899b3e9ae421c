# The examinee's commands, the same in the full kit and in the examinee's kit:
# the top Makefile includes this file, and the examinee's kit has it written
# into its Makefile. Both build out/main, out/explain and their sanitized
# twins in out/sanitize/, each in its own way.

# All four tests; `out/main 3` runs one, `out/main 3 7093` says why it fails.
# After the verdicts, the runner adds the next step for the first failing test.
run: out/main
	@KIT_NEXT_STEP=1 out/main

# The smallest list on which test T fails, e.g. `make explain T=3`.
ifeq ($(strip $(T)),)
explain:
	@echo 'usage: make explain T=TEST, with TEST 1 to 4: `make explain T=3` shows the smallest' \
		'list of albums on which test 3 fails' >&2
	@exit 2
else
explain: out/explain
	@out/explain $(T)
endif

# All four tests under AddressSanitizer and UndefinedBehaviorSanitizer, and
# the standard library's debug mode: a memory error, undefined behaviour or a
# misused container in the queries fails its test with the report, file and
# line.
sanitize: out/sanitize/main out/sanitize/explain
	@out/sanitize/main
