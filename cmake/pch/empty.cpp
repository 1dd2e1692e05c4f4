// Compiled only so that its target builds the shared precompiled headers.
