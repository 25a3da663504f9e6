/*
 * Runs the tests under a QGuiApplication, which cannot host widgets.
 */
#include "TestMainCommon.h"

#include <QGuiApplication>

int main(int argc, char** argv)
{
    return Testing::RunAllTests<QGuiApplication>(argc, argv);
}
