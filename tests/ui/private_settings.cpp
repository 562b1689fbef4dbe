// The widget tests run with a configuration folder of their own, made
// afresh and removed at the end: the user's own choices (smart joining for
// 全自動) never change what a test sees, and no test changes them. Set
// before main(), so before the toolkit first looks for the folder.

#include <QFile>
#include <QTemporaryDir>
#include <QtGlobal>

namespace {

class PrivateConfigurationFolder {
public:
    PrivateConfigurationFolder()
    {
        // Without a folder of their own the tests would fall back on the user's.
        if (!folder_.isValid())
            qFatal("no temporary configuration folder: %s", qPrintable(folder_.errorString()));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(folder_.path()));
    }

private:
    QTemporaryDir folder_;
};

const PrivateConfigurationFolder configurationFolder;

} // namespace
