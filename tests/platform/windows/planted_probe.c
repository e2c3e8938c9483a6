/* A DLL that the tests put beside themselves, under a name the system folder lacks: only a
   load that searches the program's folder finds it. It has no version block either. */
__declspec(dllexport) int tavelko_planted_probe(void) { return 1; }
