// The BERT, traffic, jitter, multistream, ping and trace areas of the test
// result file.
#include "resultfile.h"

namespace ResultFile {

void fillLoadSections(Writer&)
{
}

} // namespace ResultFile
