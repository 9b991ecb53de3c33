#include "tool/data/passage_build.h"

#include <Eigen/Dense>
#include <algorithm>
#include <cmath>

#include "analysis/profile_vector.h"

namespace lisdor::data {

namespace {

constexpr int kMaxCoefficient = 127;
constexpr int kMaxDivisor = 32767;

// 38 x 37 orthonormal columns, each orthogonal to (1, ..., 1): the 37 factors spread over
// the 38 components so that the components always sum to 0 and the program's centring
// takes nothing away.
Eigen::MatrixXd HelmertColumns() {
  Eigen::MatrixXd h = Eigen::MatrixXd::Zero(kDimensions, kFactorAxes);
  for (int m = 1; m <= kFactorAxes; ++m) {
    const double norm = std::sqrt(static_cast<double>(m) * (m + 1));
    for (int i = 0; i < m; ++i) h(i, m - 1) = 1.0 / norm;
    h(m, m - 1) = -m / norm;
  }
  return h;
}

// Fixed sign per factor: its largest loading (the first one on ties) is positive.
void FixSign(Eigen::Ref<Eigen::VectorXd> v) {
  Eigen::Index best = 0;
  for (Eigen::Index i = 1; i < v.size(); ++i) {
    if (std::abs(v(i)) > std::abs(v(best)) + 1e-12) best = i;
  }
  if (v(best) < 0) v = -v;
}

int RoundHalfAway(double x) {
  return static_cast<int>(std::lround(x));
}

// Signed bytes and divisors for the weights e (556 x 38) scaled by alpha.
void Quantize(const Eigen::MatrixXd& e, double alpha, PassageTable& table) {
  for (int j = 1; j <= kFeatureCount; ++j) {
    const double m = e.row(j - 1).cwiseAbs().maxCoeff() * alpha;
    int d = kMaxDivisor;
    if (m > 0) d = std::clamp(RoundHalfAway(kMaxCoefficient * 1000.0 / m), 1, kMaxDivisor);
    table.SetDivisor(j, static_cast<int16_t>(d));
    for (int k = 1; k <= kDimensions; ++k) {
      const int c = m > 0 ? RoundHalfAway(e(j - 1, k - 1) * alpha * d / 1000.0) : 0;
      table.SetCoefficient(j, k,
                           static_cast<int8_t>(std::clamp(c, -kMaxCoefficient, kMaxCoefficient)));
    }
    // Bytes 0..3 are not read by the program: the feature number, for a reader of the file.
    uint8_t* tag = &table.bytes[(j - 1) * kPassageRecordSize];
    tag[0] = static_cast<uint8_t>(j & 0xFF);
    tag[1] = static_cast<uint8_t>(j >> 8);
    tag[2] = 0;
    tag[3] = 0;
  }
}

}  // namespace

std::array<double, kFeatureCount> AnswerFeatures(const CaseProfile& answers) {
  std::array<double, kFeatureCount> w{};
  int m = 0;
  for (int s = 1; s <= kMaxSymptoms; ++s) m = std::max(m, SignedAnswer(answers[s]));
  for (int s = 1; s <= kMaxSymptoms; ++s) {
    const int a = SignedAnswer(answers[s]);
    if (a < 0) continue;
    w[2 * s - 2] = a;
    w[2 * s - 1] = m - a;
  }
  return w;
}

double AxisBound(const PassageTable& table, int k) {
  double sum = 0;
  for (int j = 1; j <= kFeatureCount; ++j) {
    sum += std::abs(table.Coefficient(j, k)) * 9.0 * 1000.0 / table.Divisor(j);
  }
  return sum;
}

PassageBuild BuildPassage(const std::vector<CaseProfile>& profiles, const PassageOptions& options) {
  const Eigen::Index n = static_cast<Eigen::Index>(profiles.size());
  Eigen::MatrixXd x(n, kFeatureCount);
  for (Eigen::Index i = 0; i < n; ++i) {
    const auto f = AnswerFeatures(profiles[static_cast<size_t>(i)]);
    for (int j = 0; j < kFeatureCount; ++j) x(i, j) = f[static_cast<size_t>(j)];
  }
  // Feature weights from their spread over the remedies; a feature no remedy varies gets 0.
  const Eigen::RowVectorXd mean = x.colwise().mean();
  Eigen::VectorXd weight(kFeatureCount);
  for (int j = 0; j < kFeatureCount; ++j) {
    const double sd = std::sqrt((x.col(j).array() - mean(j)).square().mean());
    weight(j) = sd > 1e-9 ? std::pow(sd, -options.weightPower) : 0.0;
  }
  Eigen::MatrixXd y = x * weight.asDiagonal();
  // The direction of the mean profile is taken out of every profile: what remains has mean
  // 0, so its principal axes need no constant term, which the projection cannot hold.
  const Eigen::VectorXd mu = y.colwise().mean().transpose();
  const double mu2 = mu.squaredNorm();
  if (mu2 > 0) y -= (y * mu / mu2) * mu.transpose();
  const Eigen::MatrixXd cov =
      (y.transpose() * y) / static_cast<double>(std::max<Eigen::Index>(n, 1));
  Eigen::SelfAdjointEigenSolver<Eigen::MatrixXd> solver(cov);
  const Eigen::VectorXd values = solver.eigenvalues();  // ascending
  const Eigen::MatrixXd vectors = solver.eigenvectors();

  Eigen::MatrixXd factors(kFeatureCount, kFactorAxes);
  double kept = 0;
  for (int f = 0; f < kFactorAxes; ++f) {
    const Eigen::Index col = kFeatureCount - 1 - f;
    Eigen::VectorXd v = vectors.col(col);
    FixSign(v);
    const double lambda = std::max(values(col), 1e-12);
    kept += values(col);
    factors.col(f) = weight.cwiseProduct(v) * std::pow(lambda, -options.whitening / 2);
  }
  const Eigen::MatrixXd e = factors * HelmertColumns().transpose();  // 556 x 38

  PassageBuild build;
  build.explained = values.sum() > 0 ? kept / values.sum() : 0;
  double widest = 0;
  for (int k = 0; k < kDimensions; ++k) widest = std::max(widest, e.col(k).cwiseAbs().sum());
  double alpha = widest > 0 ? kSumBound / (9.0 * widest) : 1.0;
  for (;;) {
    Quantize(e, alpha, build.table);
    build.bound = 0;
    for (int k = 1; k <= kDimensions; ++k)
      build.bound = std::max(build.bound, AxisBound(build.table, k));
    if (build.bound <= kSumBound) break;
    alpha *= 0.995;  // rounding went over: a little smaller and again
  }
  return build;
}

}  // namespace lisdor::data
