/* Preloaded (LD_PRELOAD) into every process of a sanitizer test run: the
 * tests, the program they start, and the X server and tools beside them.
 *
 * dlclose does nothing, so every library stays mapped until the process
 * ends. The leak check runs after the exit handlers, and by then SDL_Quit
 * has closed the X display and Mesa has unloaded its driver: what the
 * driver's globals held (its CPU description, for one) would be reported as
 * leaked, from frames no one can name, so that no suppression could match.
 *
 * __register_frame and __deregister_frame do nothing, so the unwind tables of
 * code compiled at run time (llvmpipe's shaders) are never handed to libgcc.
 * The run records a full stack for every allocation; libgcc sorts newly
 * registered tables on the first unwind after, allocating while it holds its
 * table lock, and that allocation's own stack walk takes the lock again: a
 * deadlock. Nothing unwinds through shader code, so nothing needs those
 * tables.
 *
 * Plain C and no sanitizer: the X server and the tools must not pull in the
 * sanitizer runtime. */

int dlclose(void* handle)
{
    (void)handle;
    return 0;
}

void __register_frame(void* table)
{
    (void)table;
}

void __deregister_frame(void* table)
{
    (void)table;
}
