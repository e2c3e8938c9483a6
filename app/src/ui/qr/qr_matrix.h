#pragma once

#include <QString>

#include <memory>
#include <vector>

namespace tavelko {

// A QR symbol's modules: n rows of n, row first, true for dark; n = 4 × version + 17.
struct QrGrid {
    int size = 0;
    std::vector<bool> dark;
    bool at(int row, int col) const { return dark[static_cast<size_t>(row * size + col)]; }
};

// The symbol of the text's UTF-8 bytes as one byte-mode segment at level M, the smallest
// version that holds it, the mask of lowest penalty. Nothing when the text does not fit
// version 40; any other failure of the encoder goes to the caller.
std::shared_ptr<const QrGrid> qrMatrix(const QString& text);

}  // namespace tavelko
