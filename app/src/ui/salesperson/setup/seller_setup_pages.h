#pragma once

#include <QCoro/QCoroTask>

#include <memory>

namespace tavelko {

class PageStack;

// The salesperson's two setup pages, from the menu, the setup banner and the live list;
// each completes when its page closes, true only when it saved.
QCoro::Task<bool> openSellerCoveragePage(std::shared_ptr<PageStack> pages);
QCoro::Task<bool> openSellerProfilePage(std::shared_ptr<PageStack> pages);

}  // namespace tavelko
