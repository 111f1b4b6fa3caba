// AddressSanitizer's defaults for the fuzz targets. The allocation stacks it would keep
// for every block cost close to half of a run's time in these allocation-heavy parsers
// and serve only the report of a finding, never its detection. To see the stacks of a
// finding, run the target on its one input with ASAN_OPTIONS=malloc_context_size=30
// (options given in ASAN_OPTIONS override these).
extern "C" const char* __asan_default_options()
{
    return "malloc_context_size=0";
}
