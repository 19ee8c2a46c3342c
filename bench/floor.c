/* SPDX-License-Identifier: MIT */
/* The floor for start-up cost: a C program that only converts its argument and prints it. */
#include <stdio.h>
#include <stdlib.h>

int main(int argc, char** argv) {
    if (argc != 2)
        return 1;
    printf("%.19f\n", strtod(argv[1], NULL));
    return 0;
}
