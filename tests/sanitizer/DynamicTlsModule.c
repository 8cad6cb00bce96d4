/* A library with a thread-local block of 24 bytes, the size of the one that
 * Mesa's libLLVM has. Loaded with dlopen, so its block is dynamic TLS: glibc
 * allocates it with malloc on the first access from each thread. */

__thread char block[24];

void* threadBlock(void)
{
    return block;
}
