/* A canary for a fault of the sanitizer runtime in GCC 12 (LLVM 16 and
 * older). Its __tls_get_addr interceptor takes any dynamic TLS block that
 * starts at page offset 16 for one with the header that glibc 2.19 to 2.24
 * put before it, reads the 16 bytes before the block (in fact ASan's chunk
 * header) as the block's size and start, and hands that range to
 * LeakSanitizer, whose tracer dies scanning it at exit:
 *
 *     Tracer caught signal 11: addr=0x2e40 ...
 *     LeakSanitizer has encountered a fatal error.
 *
 * In the program this hit libLLVM's block (Mesa) about one run in three,
 * depending on the locale and the length of HOME. Here the block is put at
 * offset 16 on purpose: with the sanitizer options of the test runs this
 * must end cleanly. Exits 77 (skipped) if the allocator did not put it
 * there, so that the canary never passes without having been in danger. */

#include <dlfcn.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>

enum { blockSize = 24, attempts = 100000 };

static void* fillers[attempts];

int main(void)
{
    void* module = dlopen(TLS_MODULE, RTLD_NOW);
    if (!module) {
        fprintf(stderr, "dynamic-tls-canary: %s\n", dlerror());
        return 1;
    }
    void* (*threadBlock)(void) = (void* (*)(void))dlsym(module, "threadBlock");

    /* Allocations of the block's size come one after another from one size
     * class; stop when the next one is due at page offset 16. */
    int count = 0;
    fillers[count++] = malloc(blockSize);
    while (count < attempts) {
        fillers[count] = malloc(blockSize);
        const intptr_t step = (char*)fillers[count] - (char*)fillers[count - 1];
        const uintptr_t next = (uintptr_t)fillers[count++] + step;
        if ((next & 4095) == 16)
            break;
    }
    const uintptr_t offset = (uintptr_t)threadBlock() & 4095;
    for (int i = 0; i < count; i++)
        free(fillers[i]);
    if (offset != 16) {
        printf("dynamic-tls-canary: the TLS block landed at page offset %#lx, not 0x10\n",
               (unsigned long)offset);
        return 77;
    }
    printf("dynamic-tls-canary: the TLS block is at page offset 0x10\n");
    return 0;
}
