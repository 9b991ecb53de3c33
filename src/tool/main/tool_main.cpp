// Entry of lisdor-tool, the headless command line.
int main() { return 0; }
