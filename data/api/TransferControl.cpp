/*
 * Sets the abort flag once; only the first abort() emits abortRequested.
 */
#include "data/api/TransferControl.h"

namespace parlonix {

void TransferControl::abort() {
    if (m_aborted) return;
    m_aborted = true;
    Q_EMIT abortRequested();
}

} // namespace parlonix
