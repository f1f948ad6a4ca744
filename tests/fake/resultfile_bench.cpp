// The RFC 2544, Y.1564 and PTP areas of the test result file.
#include "resultfile.h"

namespace ResultFile {

void fillBenchSections(Writer&)
{
}

} // namespace ResultFile
