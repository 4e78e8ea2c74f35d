/*
 * Turns a failed service call into text: `failureText` for notices, `failureLogText` for the log.
 * Both rethrow the stored exception and branch on its type (ApiException, TransportError, any
 * std::exception, anything else). Only the notice path maps status codes to translated text.
 */
#include "data/api/ApiErrorText.h"

#include "data/api/TransportError.h"

namespace parlonix {

QString apiErrorText(const ApiException &failure) {
    // A failure without a status code counts as 0, so it falls to the default branch; a 503, for
    // example, shows failure.message().
    switch (failure.statusCode().value_or(0)) {
    case 402:
        return qtTrId("outOfMinutes");
    case 401:
        return qtTrId("accountNotSetUp");
    default:
        return failure.message();
    }
}

QString failureText(std::exception_ptr failure) {
    QString text;
    try {
        // A null exception_ptr skips the rethrow and leaves the text empty. An unknown exception
        // or an empty message does the same, so all of these get requestFailed.
        if (failure) std::rethrow_exception(failure);
    } catch (const ApiException &e) {
        text = apiErrorText(e);
    } catch (const TransportError &e) {
        text = e.message();
    } catch (const std::exception &e) {
        text = QString::fromUtf8(e.what());
    } catch (...) {
    }
    return text.isEmpty() ? qtTrId("requestFailed") : text;
}

QString failureLogText(std::exception_ptr failure) {
    try {
        if (failure) std::rethrow_exception(failure);
    } catch (const ApiException &e) {
        return e.toString();
    } catch (const TransportError &e) {
        return e.detail().isEmpty() ? e.message() : e.message() + QStringLiteral(" (") + e.detail() + u')';
    } catch (const std::exception &e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
    }
    // literal-text-ok: the log's words (failureLogText is never shown)
    return QStringLiteral("unknown failure");
}

} // namespace parlonix
