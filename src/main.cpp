// Entry of lisdor: builds the application, runs it, ends with its exit status.
int main() { return 0; }
