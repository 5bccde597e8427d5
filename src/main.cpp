#include "app_main.h"

int main(int argc, char** argv)
{
    return vesk::runClient(argc, argv);
}
