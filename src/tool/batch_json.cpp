#include "tool/batch_json.h"

#include <algorithm>
#include <cstring>

#include "analysis/remedy_lanes.h"
#include "tool/compare_command.h"

namespace lisdor::tool {

namespace {

// Pieces are copied in blocks of this size.
constexpr size_t kBlock = 32;

// Copies a piece's whole slot, in blocks, and gives the end of the piece: the bytes past
// it are written over by the next piece or left in the room of the line. The same number of
// blocks for every piece of a kind, whatever its size, keeps the loop from being mispredicted.
char* PutPiece(char* w, const char* piece, size_t slot, size_t size) {
  for (size_t at = 0; at < slot; at += kBlock) std::memcpy(w + at, piece + at, kBlock);
  return w + size;
}

}  // namespace

std::string RefusedLineMessage(long number, std::string_view fault) {
  return "lisdor-tool compare : ligne " + std::to_string(number) + " : " + std::string(fault) +
         "\n";
}

void BatchJson::Pieces::Make(const std::vector<std::string>& pieces) {
  size_t longest = 0;
  for (const std::string& p : pieces) longest = std::max(longest, p.size());
  slot = (longest + kBlock - 1) / kBlock * kBlock;
  // A block more at the end: the first remedy's piece is copied from its third byte on.
  slots.assign(pieces.size() * slot + kBlock, ' ');
  sizes.clear();
  for (size_t i = 0; i < pieces.size(); ++i) {
    pieces[i].copy(slots.data() + i * slot, pieces[i].size());
    sizes.push_back(static_cast<uint16_t>(pieces[i].size()));
  }
}

BatchJson::BatchJson(int remedyCount, const RemedyName& nameOf, const ChanceTable& chance) {
  std::vector<std::string> pieces;
  for (int k = 0; k <= kMaxSymptoms; ++k) {
    pieces.push_back("{\"described\": " + std::to_string(k) + ", \"matches\": [");
  }
  described_.Make(pieces);
  // Slot 0 holds the piece of an empty place (fewer than ten remedies).
  pieces.clear();
  for (int n = 0; n <= remedyCount; ++n) pieces.push_back(", " + MatchRemedyJson(n, nameOf));
  remedy_.Make(pieces);
  chance_ = chance;
  pieces.clear();
  for (size_t z = 0; z < chance.size(); ++z) {
    pieces.push_back(MatchScoreJson(static_cast<int>(z), chance[z]));
  }
  score_.Make(pieces);
  longestLine_ = described_.slot + kMatchCount * (remedy_.slot + score_.slot) + kBlock + 3;
}

// On x86-64 also built for AVX2, chosen at load time: the blocks copied in fewer instructions.
#if LISDOR_X86_KERNELS
__attribute__((target_clones("avx2", "default")))
#endif
void BatchJson::AppendLine(int described, const RemedyMatches* matches, TextBuffer& out) const {
  char* w = out.Room(longestLine_);
  w = PutPiece(w, described_.Piece(described), described_.slot, described_.sizes[described]);
  if (matches != nullptr) {
    for (int i = 0; i < kMatchCount; ++i) {
      const RemedyMatch& m = (*matches)[i];
      // The first match has no ", " before it.
      const size_t skip = i == 0 ? 2 : 0;
      w = PutPiece(w, remedy_.Piece(m.remedy) + skip, remedy_.slot, remedy_.sizes[m.remedy] - skip);
      // An empty place has no chance of the table: its piece is written as it comes, and
      // room made again for what follows.
      if (m.z < score_.sizes.size() && m.chance == chance_[m.z]) {
        w = PutPiece(w, score_.Piece(m.z), score_.slot, score_.sizes[m.z]);
      } else {
        out.WrittenTo(w);
        out.Append(MatchScoreJson(m.z, m.chance));
        w = out.Room(longestLine_);
      }
    }
  }
  std::memcpy(w, "]}\n", 3);
  out.WrittenTo(w + 3);
}

}  // namespace lisdor::tool
