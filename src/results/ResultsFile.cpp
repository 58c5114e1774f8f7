#include "results/ResultsFile.h"

#include "platform/FileNames.h"

#include <QFileInfo>

namespace tarvex {

ResultsFile::ResultsFile(const QString& path) : path_(resolveFileName(path)), file_(path_) {}

ResultsFile::~ResultsFile()
{
    if (map_)
        file_.unmap(map_);
}

bool ResultsFile::open()
{
    if (open_)
        return true;
    const QFileInfo info(path_);
    if (!info.exists()) {
        missing_ = true;
        return false;
    }
    if (!info.isFile()) {
        error_ = QStringLiteral("it is not a file");
        return false;
    }
    if (!file_.open(QIODevice::ReadOnly)) {
        error_ = file_.errorString();
        return false;
    }
    length_ = file_.size();
    if (length_ >= ResultRecord::Length) {
        map_ = file_.map(0, length_ - length_ % ResultRecord::Length);
        if (!map_) {
            error_ = file_.errorString();
            file_.close();
            length_ = 0;
            return false;
        }
        data_ = reinterpret_cast<const char*>(map_);
    }
    open_ = true;
    return true;
}

ResultRecord ResultsFile::record(int n) const
{
    return ResultRecord::decode(QByteArray::fromRawData(recordBytes(n), ResultRecord::Length));
}

} // namespace tarvex
