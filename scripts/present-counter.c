/* Counts the frames a program presents through SDL, for scripts/measure-window: loaded
 * with LD_PRELOAD, it wraps SDL_RenderPresent and keeps, in the file named by
 * PRESENT_COUNTER_FILE, three 64-bit counters the script reads while the program runs:
 * frames presented, gaps between presents longer than 20 ms, and the longest gap in
 * microseconds. The script resets the file between readings by rewriting it. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <fcntl.h>
#include <stdint.h>
#include <stdlib.h>
#include <sys/mman.h>
#include <time.h>
#include <unistd.h>

static volatile int64_t* counters;
static int64_t last_us;

static int64_t now_us(void) {
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return (int64_t)t.tv_sec * 1000000 + t.tv_nsec / 1000;
}

static void open_counters(void) {
    const char* path = getenv("PRESENT_COUNTER_FILE");
    if (!path) return;
    int fd = open(path, O_RDWR | O_CREAT, 0644);
    if (fd < 0 || ftruncate(fd, 3 * sizeof(int64_t)) != 0) return;
    void* m = mmap(NULL, 3 * sizeof(int64_t), PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
    close(fd);
    if (m != MAP_FAILED) counters = m;
}

void SDL_RenderPresent(void* renderer) {
    static void (*real)(void*);
    if (!real) {
        real = (void (*)(void*))dlsym(RTLD_NEXT, "SDL_RenderPresent");
        open_counters();
    }
    real(renderer);
    const int64_t t = now_us();
    if (counters) {
        const int64_t gap = last_us ? t - last_us : 0;
        counters[0] += 1;
        if (gap > 20000) counters[1] += 1;
        if (gap > counters[2]) counters[2] = gap;
    }
    last_us = t;
}
