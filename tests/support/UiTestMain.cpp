#include "TestMainCommon.h"

#include <QApplication>

int main(int argc, char** argv)
{
    return Testing::RunAllTests<QApplication>(argc, argv);
}
