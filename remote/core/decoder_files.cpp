// The answers of the file chains: stored-file list, save/load/delete,
// screenshot pieces and the report download. Most of them queue the next
// request themselves, one frame at a time.
#include "oldproto.h"

#include <QDebug>
#include <QFile>

#include <algorithm>

#include "devpacket.h"
#include "dorvix.h"
#include "logging.h"
#include "testids.h"

namespace {

// An answer is a confirmation when bytes 2 and 3 spell OK; the size check keeps a short packet
// from being read past its end.
bool answeredOk(const QByteArray& p)
{
    return p.size() > 3 && p[2] == 'O' && p[3] == 'K';
}

// Latin-1 text from byte 3 up to the first zero byte, within the frame.
QString entryName(const QByteArray& p)
{
    const int start = 3;
    // The name stops at the CRC or at the packet's end, whichever comes first, so a name with no
    // zero byte never takes in the CRC.
    const int limit = qMin(p.size(), DevPacket::CrcPos);
    int end = start;
    while (end < limit && p[end] != '\0')
        ++end;
    return QString::fromLatin1(p.constData() + start, end - start).trimmed();
}

// Assembles a little-endian 32-bit value byte by byte; e.g. 10 27 00 00 gives 10000.
quint32 le32(const QByteArray& p, int pos)
{
    return quint32(quint8(p[pos])) | quint32(quint8(p[pos + 1])) << 8
        | quint32(quint8(p[pos + 2])) << 16 | quint32(quint8(p[pos + 3])) << 24;
}

} // namespace

// Makes one folder name from a stored file name: '$' is dropped, path separators and control
// characters become '_', and leading dots and spaces are removed. The name is then shortened until
// its encoded form fits MaxFolderNameBytes; e.g. "$a/b" becomes "a_b", and an empty result becomes
// "report".
QString OldProto::reportFolderName(const QString& fileName)
{
    QString name;
    name.reserve(fileName.size());
    for (const QChar c : fileName) {
        if (c == QLatin1Char('$'))
            continue;
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.category() == QChar::Other_Control)
            name.append(QLatin1Char('_'));
        else
            name.append(c);
    }
    name = name.trimmed();
    // A leading dot would hide the folder from the user the box sends there.
    int lead = 0;
    while (lead < name.size() && (name.at(lead) == QLatin1Char('.') || name.at(lead).isSpace()))
        ++lead;
    name = name.mid(lead);
    // A stored name may be longer than the file system allows for one name.
    while (QFile::encodeName(name).size() > MaxFolderNameBytes) {
        name.chop(1);
        // Chopping a low surrogate alone would leave half a pair, so the high surrogate before it
        // goes too.
        if (!name.isEmpty() && name.at(name.size() - 1).isHighSurrogate())
            name.chop(1);
    }
    name = name.trimmed();
    if (name.isEmpty())
        return QStringLiteral("report");
    return name;
}

// Handles the file-chain answers; the list, screenshot and report chains queue their next request
// from here, so each answer drives the next.
void OldProto::decFiles(const QByteArray& p, quint8 command)
{
    switch (command) {
    case CmdFileListFirst:
    case CmdFileListNext:
        // The list is cleared only on the first answer; later answers append to it.
        if (command == CmdFileListFirst)
            dev->fileList.clear();
        // A zero first name byte ends the list; each name received asks for the next entry.
        if (p[2] == '\0') {
            emit cfg_rcv(TestFiles);
            return;
        }
        dev->fileList.append(entryName(p));
        request(CmdFileListNext);
        return;

    case CmdFileSave:
    case CmdFileLoad:
    case CmdFileDelete:
        // Only a confirmed operation refreshes the list.
        if (answeredOk(p))
            request(CmdFileListFirst);
        return;

    case CmdScreenshot: {
        // A piece is accepted only while a screenshot is running, with a count inside the screen
        // and a buffer of exactly ScreenSize bytes.
        if (!screenshotActive || dev->screenCount < 0 || dev->screenCount >= Dorvix::ScreenSize
            || dev->screenBytes.size() != Dorvix::ScreenSize) {
            qCWarning(lcProto) << "Proto: a piece of a screenshot arrived while none was being taken; it was ignored.";
            return;
        }
        // Each piece carries up to DownloadPiece bytes from byte 6; the last one is cut to what
        // the screen still lacks.
        const int n = qMin(DownloadPiece, Dorvix::ScreenSize - dev->screenCount);
        std::copy(p.constData() + 6, p.constData() + 6 + n, dev->screenBytes.data() + dev->screenCount);
        dev->screenCount += DownloadPiece;
        emit res_rcv(TestFiles);
        // Once the count reaches ScreenSize the chain stops and the image is written as PNG, with
        // the outcome sent by transferEnded; otherwise the next piece is requested at the new
        // offset.
        if (dev->screenCount >= Dorvix::ScreenSize) {
            screenshotActive = false;
            const bool written = dev->screenImage.save(dev->screenPath, "PNG");
            if (!written)
                qCWarning(lcProto).noquote() << QStringLiteral("Proto: the screenshot could not be written to %1.").arg(dev->screenPath);
            emit dev->transferEnded(FileScreenshot, written ? Dorvix::TransferDone : Dorvix::TransferNotWritten,
                                    dev->screenPath);
        } else {
            request(CmdScreenshot, static_cast<unsigned int>(dev->screenCount));
        }
        return;
    }

    case CmdReportOpen: {
        // downloadOpening records whether this program asked for the open, and it is cleared on
        // every answer; a refusal ends a transfer only when it was asked for.
        const bool asked = downloadOpening;
        downloadOpening = false;
        if (!answeredOk(p)) {
            if (asked)
                endDownload(Dorvix::TransferRefused);
            return;
        }
        const quint32 size = le32(p, 4);
        if (size > MaxDownloadSize) {
            qCWarning(lcProto).noquote() << QStringLiteral("Proto: the stored file is %1 bytes, more than the %2 bytes a download takes; it was not downloaded.")
                                      .arg(size)
                                      .arg(MaxDownloadSize);
            downloadActive = false;
            endDownload(Dorvix::TransferTooLarge);
            return;
        }
        // An open this program did not ask for takes its name from dev->fileName.
        if (!asked)
            downloadName = dev->fileName;
        dev->reportData.clear();
        downloadReceived = 0;
        downloadSize = size;
        downloadActive = true;
        // The first piece is requested at full size; only the bytes still missing are kept from
        // each piece.
        request(CmdReportPiece, DownloadPiece);
        return;
    }

    case CmdReportPiece: {
        if (!downloadActive) {
            qCWarning(lcProto) << "Proto: a piece of a stored file arrived while no download was running; it was ignored.";
            return;
        }
        if (!answeredOk(p)) {
            downloadActive = false;
            endDownload(Dorvix::TransferRefused);
            return;
        }
        // E.g. a size of DownloadPiece + 10 takes two pieces, and the second keeps 10 bytes before
        // the download completes.
        const quint32 n = qMin<quint32>(downloadSize - downloadReceived, DownloadPiece);
        dev->reportData.append(p.constData() + 4, static_cast<int>(n));
        downloadReceived += n;
        if (downloadReceived == downloadSize) {
            downloadActive = false;
            completeDownload();
            endDownload(Dorvix::TransferDone);
        } else if (n == 0) {
            // Cannot happen with sizes kept unsigned; never ask for nothing forever.
            downloadActive = false;
            endDownload(Dorvix::TransferRefused);
        } else {
            request(CmdReportPiece, qMin<quint32>(downloadSize - downloadReceived, DownloadPiece));
        }
        return;
    }

    default:
        return;
    }
}

// Stops any report still being written, then passes a copy of the downloaded bytes to
// reportWriter, together with the device identity and the DHCP values kept from the last interface
// answers, for a folder under reportDir named from downloadName.
void OldProto::completeDownload()
{
    if (dev->reportWriter.isRunning())
        dev->reportWriter.stopAndWait();

    ReportParams params;
    params.reportMask = dev->reportMask;
    params.serialNumber = dev->serialNumber;
    params.modelB = dev->modelB;
    for (int port = 0; port < 2; ++port) {
        params.ip[port] = lastDhcpIp[port];
        params.mask[port] = lastDhcpMask[port];
        params.gateway[port] = lastDhcpGateway[port];
    }
    const QByteArray data = dev->reportData;
    dev->fileName.remove(QLatin1Char('$'));
    // The name the download was started with: a save, load or delete in
    // the meantime changes fileName.
    dev->reportWriter.start_report(dev->reportDir + QLatin1Char('/') + reportFolderName(downloadName),
                                   data, &params);
}

// Every end of a download, done or failed, clears downloadOpening and reports the outcome under
// the download's name.
void OldProto::endDownload(int outcome)
{
    downloadOpening = false;
    emit dev->transferEnded(FileReportDownload, outcome, downloadName);
}
