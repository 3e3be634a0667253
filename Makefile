# make run  - install what is missing, build and start the program
# make test - install what is missing, build with sanitizers and run the whole suite headless

BUILD      ?= build
TEST_BUILD ?= build-test
JOBS       ?= $(shell nproc)
PACKAGES   := cmake g++ make pkgconf qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins \
              libgl-dev fonts-dejavu-core

.PHONY: run test build deps clean

deps:
	@missing=""; \
	for p in $(PACKAGES); do \
	  dpkg-query -W -f='$${Status}' $$p 2>/dev/null | grep -q 'ok installed' || missing="$$missing $$p"; \
	done; \
	if [ -n "$$missing" ]; then \
	  echo "Installing:$$missing"; \
	  if [ "$$(id -u)" -eq 0 ]; then sudo=""; else sudo="sudo"; fi; \
	  $$sudo apt-get update -q && DEBIAN_FRONTEND=noninteractive $$sudo apt-get install -y -q $$missing; \
	fi

build: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release -DZUMBO_TESTS=OFF
	cmake --build $(BUILD) -j $(JOBS)

run: build
	./$(BUILD)/zumbo

test: deps
	cmake -S . -B $(TEST_BUILD) -DCMAKE_BUILD_TYPE=Debug -DZUMBO_SANITIZE=ON
	cmake --build $(TEST_BUILD) -j $(JOBS)
	cd $(TEST_BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

clean:
	rm -rf $(BUILD) $(TEST_BUILD) $(BENCH_BUILD) $(PKG_BUILD)

# make bench         - start-up time and peak memory beside a minimal Qt window (Release, under Xvfb),
#                      then form building and Enter to the next question in the exercises (offscreen),
#                      whose rows continue the start-up table: one table. BENCH_BEFORE=<an earlier
#                      zumbo binary> adds its start-up rows, measured in the same rounds
# make package       - the Debian package zumbo_<version>_<arch>.deb in $(PKG_BUILD)
# make package-check - validate the installed launcher and AppStream metadata

BENCH_BUILD    ?= build-bench
BENCH_BEFORE   ?=
BENCH_PACKAGES := xvfb libx11-dev
PKG_BUILD      ?= build-pkg
PKG_STAGE      := $(PKG_BUILD)/stage
PKG_PACKAGES   := dpkg-dev file librsvg2-bin
CHECK_PACKAGES := desktop-file-utils appstream

.PHONY: bench package package-check

bench: deps
	@$(MAKE) --no-print-directory deps PACKAGES="$(BENCH_PACKAGES)"
	cmake -S . -B $(BENCH_BUILD) -DCMAKE_BUILD_TYPE=Release -DZUMBO_TESTS=OFF -DZUMBO_BENCH=ON
	cmake --build $(BENCH_BUILD) --target zumbo exercises -j $(JOBS)
	cmake -S bench -B $(BENCH_BUILD)/bench -DCMAKE_BUILD_TYPE=Release
	cmake --build $(BENCH_BUILD)/bench -j $(JOBS)
	bench/startup.sh $(if $(BENCH_BEFORE),-b $(BENCH_BEFORE)) \
	  $(BENCH_BUILD)/zumbo $(BENCH_BUILD)/bench/minimal $(BENCH_BUILD)/bench/firstmap
	@QT_QPA_PLATFORM=offscreen $(BENCH_BUILD)/exercises

package: deps
	@$(MAKE) --no-print-directory deps PACKAGES="$(PKG_PACKAGES)"
	cmake -S . -B $(PKG_BUILD) -DCMAKE_BUILD_TYPE=Release -DZUMBO_TESTS=OFF
	cmake --build $(PKG_BUILD) -j $(JOBS)
	cd $(PKG_BUILD) && cpack
	@ls $(PKG_BUILD)/zumbo_*.deb

package-check: deps
	@$(MAKE) --no-print-directory deps PACKAGES="$(PKG_PACKAGES) $(CHECK_PACKAGES)"
	cmake -S . -B $(PKG_BUILD) -DCMAKE_BUILD_TYPE=Release -DZUMBO_TESTS=OFF
	cmake --build $(PKG_BUILD) -j $(JOBS)
	rm -rf $(PKG_STAGE)
	DESTDIR=$(CURDIR)/$(PKG_STAGE) cmake --install $(PKG_BUILD) --prefix /usr
	desktop-file-validate $(PKG_STAGE)/usr/share/applications/org.example.zumbo.desktop
	appstreamcli validate --no-net --pedantic $(PKG_STAGE)/usr/share/metainfo/org.example.zumbo.metainfo.xml
	appstreamcli validate-tree --no-net --pedantic $(PKG_STAGE)
	@icon=$$(sed -n 's/^Icon=//p' $(PKG_STAGE)/usr/share/applications/org.example.zumbo.desktop); \
	  ls $(PKG_STAGE)/usr/share/icons/hicolor/scalable/apps/$$icon.svg >/dev/null && \
	  echo "icon $$icon: $$(ls $(PKG_STAGE)/usr/share/icons/hicolor | tr '\n' ' ')"
