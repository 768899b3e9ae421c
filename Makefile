# The familiar commands, over the CMake build in out/.
JOBS ?= $(shell nproc)

# Only CMake's progress, the compiler's diagnostics and the verdict reach the
# screen: no directory notes from the make that CMake runs, no echoed recipes.
MAKEFLAGS += --no-print-directory

# A new build folder uses Ninja when it is installed: it finds an up-to-date
# build in milliseconds where make needs a third of a second. make is enough.
ifneq ($(shell command -v ninja),)
export CMAKE_GENERATOR ?= Ninja
endif

# A build's status passes through a filter, and the recipe fails with it.
SHELL := /bin/bash
.SHELLFLAGS := -o pipefail -c

# $(call build,FOLDER,TARGETS): builds the targets in the CMake build FOLDER.
# What is compiled and the compiler's messages show; a build tool's word that
# there was nothing to do does not, so that a run starts with the verdict.
build = cmake --build $(1) --parallel $(JOBS) --target $(2) | sed -u \
	-e '/^ninja: no work to do\.$$/d' -e '/^\[ *[0-9]*%\] Built target /d' \
	-e '/^Consolidate compiler generated dependencies of target /d'

.PHONY: all run explain sanitize submit test bench dist grade clean
# The programs built from build/ArchivioMusicale.cpp, by their paths: each
# names the one that rebuilds it when the source has changed since.
.PHONY: out/main out/explain out/sanitize/main out/sanitize/explain

# The submission packager, then the runner, built from the examinee's
# build/ArchivioMusicale.cpp: apart, so that a source that does not compile
# never keeps the packager from being built.
all: out/CMakeCache.txt
	@$(call build,out,submit)
	@$(call build,out,main)

out/main out/explain: out/CMakeCache.txt
	@$(call build,out,$(@F))

out/sanitize/main out/sanitize/explain: out/sanitize/CMakeCache.txt
	@$(call build,out/sanitize,$(@F))

# The examinee's commands need no test libraries; `make test` turns the
# tests on again.
out/CMakeCache.txt:
	@cmake --preset default -DKIT_TESTS=OFF

# Hands the examinee's work in: make submit SIGNATURE='echo Mario Rossi' ARCHIVE=rossi
# builds the packager if needed and runs it with the transfer-command file
# TRANSFER (default transfer). The values reach it exactly as typed.
TRANSFER ?= transfer
quoted = '$(subst ','\'',$(value $(1)))'
submit: out/CMakeCache.txt
	@$(call build,out,submit)
	@$(if $(and $(value SIGNATURE),$(value ARCHIVE)),,echo "usage: make submit SIGNATURE='echo YOUR NAME' ARCHIVE=NAME [TRANSFER=FILE]" >&2; exit 2;) \
	out/submit $(call quoted,SIGNATURE) $(call quoted,ARCHIVE) $(call quoted,TRANSFER)

include cmake/examinee-commands.mk

out/sanitize/CMakeCache.txt:
	@cmake --preset sanitize -DKIT_TESTS=OFF

# The suite's Debian packages are listed in .ci/debian-packages. As root
# `make test` installs the missing ones; anyone else is told at once, in one
# line, what to install.
ifneq ($(filter test,$(MAKECMDGOALS)),)
package_advice := $(shell .ci/install-packages --advice)
ifneq ($(package_advice),)
$(error $(package_advice))
endif
endif

# The kit's whole test suite, once plainly and once under the sanitizers.
test:
	@.ci/install-packages
	@cmake --preset default
	@cmake --build out --parallel $(JOBS)
	@ctest --preset default --parallel $(JOBS)
	@cmake --preset sanitize
	@cmake --build out/sanitize --parallel $(JOBS)
	@ctest --preset sanitize --parallel $(JOBS)

# The reference queries beside their literal algorithms, in an optimised
# build; not part of `test`.
bench:
	@cmake --preset release
	@cmake --build out/release --parallel $(JOBS) --target ReferenceBenchmark
	@out/release/bench/ReferenceBenchmark

# The examinee's kit, out/dist/music-archive-kit.tar.gz, without the reference's
# source, ready to hand in:
#   make dist KIT_SUBMIT_DESTINATION=user@host:folder KIT_SUBMIT_PORT=22 \
#       KIT_SUBMIT_KEY=private-key KIT_SUBMIT_HOST_KEY='ssh-ed25519 AAAA...'
# (or KIT_SUBMIT_KEYSCAN=host in place of KIT_SUBMIT_HOST_KEY), and
# KIT_SIGNATURE_PATTERN='[0-9]{6}' for signatures that must hold a student
# number (read as typed, its $ and \ included). Each setting
# given is kept in out/CMakeCache.txt for the next make dist; giving one of the
# two host-key settings forgets the other.
kit_dist_settings = KIT_SUBMIT_DESTINATION KIT_SUBMIT_PORT KIT_SUBMIT_HOST_KEY KIT_SUBMIT_KEYSCAN
dist:
	@cmake --preset default \
		$(foreach setting,$(kit_dist_settings),$(if $($(setting)),-D$(setting)='$($(setting))')) \
		$(if $(KIT_SUBMIT_HOST_KEY),-UKIT_SUBMIT_KEYSCAN)$(if $(KIT_SUBMIT_KEYSCAN),-UKIT_SUBMIT_HOST_KEY) \
		$(if $(KIT_SUBMIT_KEY),-DKIT_SUBMIT_KEY:FILEPATH='$(abspath $(KIT_SUBMIT_KEY))') \
		$(if $(value KIT_SIGNATURE_PATTERN),-DKIT_SIGNATURE_PATTERN=$(call quoted,KIT_SIGNATURE_PATTERN))
	@cmake --build out --parallel $(JOBS) --target dist

# The grader: `out/grade FOLDER` grades every submitted archive in FOLDER;
# and out/similarity, which compares any folders of sources as it does.
grade: out/CMakeCache.txt
	@cmake --build out --parallel $(JOBS) --target grade similarity

clean:
	rm -rf out
