// Report sections of the RFC 2544, Y.1564 and PTP reports, with the RFC 2544
// charts.
#include "pdfcreator.h"

#include <QPainter>

void PDFCreator::printRfcSettings(int, int*, QPainter*, int) {}
void PDFCreator::printThroughput(int, int*, QPainter*, int) {}
void PDFCreator::printLatency(int, int*, QPainter*, int) {}
void PDFCreator::printBackToBack(int, int*, QPainter*, int) {}
void PDFCreator::printFrameLoss(int, int*, QPainter*, int) {}

void PDFCreator::drawChart(int, int*, QPainter*, const QString&, const QStringList&, const QList<double>&,
                           int, int)
{
}

void PDFCreator::drawFrameLossChart(int, int*, QPainter*, const QString&, const QList<QPointF>&, int, int) {}

QString PDFCreator::latencyWithUnit(float)
{
    return QString();
}

void PDFCreator::printY1564Settings(int, int*, QPainter*, int) {}
void PDFCreator::printY1564Results(int, int*, QPainter*, int) {}

QString PDFCreator::timeWithUnit(float)
{
    return QString();
}

QString PDFCreator::rateWithUnit(float, int)
{
    return QString();
}

void PDFCreator::printPtpSettings(int, int*, QPainter*, int) {}
void PDFCreator::printPtpResults(int, int*, QPainter*, int) {}
