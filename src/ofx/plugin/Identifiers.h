#pragma once

/// The parameters that are known outside the code that defines them. Projects store these names.
namespace vorlane::ofx::id {

inline constexpr char kQuality[] = "precisionComputation";
inline constexpr char kQualityHalf[] = "half";  ///< the two values of `kQuality`
inline constexpr char kQualityNormal[] = "normal";

inline constexpr char kExportButton[] = "exportButton";
inline constexpr char kCameraDownloadButton[] = "cameraDownloadButton";
inline constexpr char kFilmDownloadButton[] = "filmDownloadButton";
inline constexpr char kPrintDownloadButton[] = "printDownloadButton";
inline constexpr char kUpdateButton[] = "updateButton";

}  // namespace vorlane::ofx::id
