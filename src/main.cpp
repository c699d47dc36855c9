#include "app/KelmoraApplication.h"
#include "app/modMain.h"

int main(int argc, char** argv)
{
    KelmoraApplication app(argc, argv);
    if (!StartUp())
        return 1;
    return app.exec();
}
