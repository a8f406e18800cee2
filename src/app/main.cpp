#include "app/application.h"

int main(int argc, char* argv[])
{
    return runZuv(argc, argv);
}
