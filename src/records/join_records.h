#pragma once
// Joining the records of a whole backup to those left in a damaged records file, so that
// nothing the backup holds is lost when the damaged file is replaced. Does no file access.

#include "records/dossier_image.h"

namespace lisdor {

// Adds to image's stored records every record of backup whose name image lacks, in name
// order. A name found in both keeps image's record: the damaged file is the later one. When
// the two do not fit in 400, the backup's records come first and image's own new ones are
// dropped from the last on (they stay in the damaged file, which is kept). The working
// record is image's. Returns how many records came from the backup.
int JoinRecords(DossierImage& image, const DossierImage& backup);

}  // namespace lisdor
