# Shortcuts for those who have make; zumbo.sh does the work and needs nothing but bash and apt-get.
#   make run | test | quick | lint | package | package-check | clean
#   make bench [BENCH_BEFORE=<an earlier zumbo binary>]

BENCH_BEFORE ?=

.PHONY: run test quick lint package package-check bench clean

run test quick lint package package-check clean:
	./zumbo.sh $@

bench:
	./zumbo.sh bench $(BENCH_BEFORE)
