# Shortcuts for those who have make; zumbo.sh does the work and needs nothing but bash and apt-get.
#   make run | test | package | package-check | clean
#   make bench [BENCH_BEFORE=<an earlier zumbo binary>]

BENCH_BEFORE ?=

.PHONY: run test package package-check bench clean

run test package package-check clean:
	./zumbo.sh $@

bench:
	./zumbo.sh bench $(BENCH_BEFORE)
