// The fake tester's stored files: the file list, settings files saved, loaded
// and deleted by name, the screen image and a stored result file, served in
// the pieces the program asks for.
#include "fakedevice.h"

#include <QtEndian>

#include "devpacket.h"

namespace {

// Name carried from byte 2, Latin-1, up to its zero byte.
QString requestName(const QByteArray& request)
{
    // The name ends at the first zero byte after byte 2, or at DevPacket::CrcPos if no zero byte
    // comes before it, so the check byte never becomes part of a name.
    const int end = request.indexOf('\0', 2);
    const int stop = end < 0 ? DevPacket::CrcPos : qMin(end, int(DevPacket::CrcPos));
    return QString::fromLatin1(request.constData() + 2, stop - 2);
}

// Reads four little-endian bytes starting at pos. Every caller passes 2, where a request carries
// its offset or its byte count.
quint32 requestU32(const QByteArray& request, int pos)
{
    return qFromLittleEndian<quint32>(request.constData() + pos);
}

// The list shows names as stored, blanks included; operations name them trimmed.
int indexOfName(const QStringList& names, const QString& name)
{
    // Returns the index of the first stored name whose trimmed form equals the requested name, or
    // -1. The requested name is compared as it is, without trimming.
    for (int i = 0; i < names.size(); ++i)
        if (names.at(i).trimmed() == name)
            return i;
    return -1;
}

// A non-empty forced answer replaces the real outcome and is cut to two bytes, so "OXY" is sent as
// "OX".
QByteArray okOr(const QByteArray& forced, bool ok)
{
    if (!forced.isEmpty())
        return forced.left(2);
    return ok ? QByteArray("OK") : QByteArray("NO");
}

} // namespace

QByteArray FakeDevice::fileAnswer(const QByteArray& request)
{
    const quint8 command = quint8(request[DevPacket::CommandPos]);
    switch (command) {
    case CmdFileListFirst:
    case CmdFileListNext: {
        // Only the first-list command rewinds the cursor, so a series of next commands walks
        // storedFiles in order. Field byte 2 is 1 followed by a zero-terminated name, or 0 once
        // the list is used up, and it stays 0 on every later next command.
        if (command == CmdFileListFirst)
            listCursor = 0;
        QByteArray fields(1, '\0');
        if (listCursor < storedFiles.size()) {
            fields[0] = 1;
            fields.append(storedFiles.at(listCursor++).toLatin1());
            fields.append('\0');
        }
        return answerFrame(command, fields);
    }
    case CmdFileSave:
    case CmdFileLoad:
    case CmdFileDelete: {
        const QString name = requestName(request);
        // Each request is logged before its outcome is decided, so refused requests are logged
        // too.
        fileOps << QStringLiteral("%1 %2").arg(command).arg(name);
        bool ok = true;
        const int index = indexOfName(storedFiles, name);
        // Save adds a name only when no stored name matches it, so saving the same name twice
        // keeps one entry and still answers OK. Load only checks that the name exists. Deleting an
        // unknown name answers NO.
        if (command == CmdFileSave) {
            if (index < 0)
                storedFiles << name;
        } else if (command == CmdFileLoad) {
            ok = index >= 0;
        } else if (index >= 0) {
            storedFiles.removeAt(index);
        } else {
            ok = false;
        }
        return answerFrame(command, okOr(forcedFileAnswer, ok));
    }
    case CmdScreenshot: {
        const quint32 offset = requestU32(request, 2);
        QByteArray fields(4, '\0'); // bytes 2..5 are not read by the program
        // The offset is clamped to the image size, and each piece is at most 256 bytes. An offset
        // of 76700 in a 76800-byte image gives 100 bytes, and any offset past the end gives none.
        fields.append(screen.mid(int(qMin<quint32>(offset, quint32(screen.size()))), 256));
        return answerFrame(command, fields);
    }
    case CmdReportOpen: {
        const QString name = requestName(request);
        openedFile = name;
        // Opening rewinds the download whatever name is given, so pieces are always served from
        // the start of resultFile. The answer is OK or NO, followed by the size as four
        // little-endian bytes.
        downloadOffset = 0;
        const bool ok = indexOfName(storedFiles, name) >= 0;
        QByteArray fields = okOr(forcedFileAnswer, ok);
        QByteArray size(4, '\0');
        qToLittleEndian<quint32>(reportSizeOverride >= 0 ? quint32(reportSizeOverride) : quint32(resultFile.size()),
                                 size.data());
        fields.append(size);
        return answerFrame(command, fields);
    }
    case CmdReportPiece: {
        // A request for more than 256 bytes is cut to 256. The refusal compares the number of
        // earlier piece requests with refusedPiece, so refusedPiece 0 refuses the very first
        // piece. A refused piece still carries its data and still moves the offset forward.
        const quint32 wanted = qMin<quint32>(requestU32(request, 2), 256);
        const bool refused = pieceRequests.size() == refusedPiece;
        pieceRequests << int(wanted);
        QByteArray fields = okOr(forcedFileAnswer, !refused);
        fields.append(resultFile.mid(downloadOffset, int(wanted)));
        downloadOffset += int(wanted);
        return answerFrame(command, fields);
    }
    default:
        // Commands outside the file set get an empty array, which is the silent answer.
        return QByteArray();
    }
}
