// Builds the precompiled header that every test program shares; it is never run.
int main() { return 0; }
