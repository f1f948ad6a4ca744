// Report sections of the BERT, traffic, jitter, multistream, ping and trace
// reports.
#include "pdfcreator.h"

#include <QPainter>

void PDFCreator::printBertSettings(int, int*, QPainter*, int) {}
void PDFCreator::printBertResults(int, int*, QPainter*, int) {}
void PDFCreator::printTrafficSettings(int, int*, QPainter*, int) {}
void PDFCreator::printTrafficResults(int, int*, QPainter*, int) {}

void PDFCreator::printJitterSettings(int, int*, QPainter*, int) {}
void PDFCreator::printJitterResults(int, int*, QPainter*, int) {}
void PDFCreator::printMultiSettings(int, int*, QPainter*, int) {}
void PDFCreator::printMultiResults(int, int*, QPainter*, int) {}

void PDFCreator::printPingSettings(int, int*, QPainter*, int) {}
void PDFCreator::printPingResults(int, int*, QPainter*, int) {}
void PDFCreator::printTraceSettings(int, int*, QPainter*, int) {}
void PDFCreator::printTraceResults(int, int*, QPainter*, int) {}
