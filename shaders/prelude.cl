// The prelude of the kernel library.
