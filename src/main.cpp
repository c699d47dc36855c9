#include "app/KelmoraApplication.h"
#include "app/modMain.h"

int main(int argc, char** argv)
{
    KelmoraApplication app(argc, argv);
    Main();
    return app.exec();
}
