/*
 * Turns a button click into the review manager's store page request.
 */
#include "services/OpenAppPageButton.h"

#include "services/AppReviewManager.h"

namespace Tovan::AppReview::UI {

void OpenAppPageButton::OnButtonClick() { AppReviewManager::OpenAppPage(); }

} // namespace Tovan::AppReview::UI
