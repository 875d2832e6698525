#include <cstdio>

int main() {
    std::puts("gnarl");
    return 0;
}
