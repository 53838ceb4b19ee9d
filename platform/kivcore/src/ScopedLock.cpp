/*
 * Turns the Boost lock exception being handled into a kivcore error, with one code for lack of
 * thread resources and another for other lock failures.
 */
#include <kivcore/threads/ScopedLock.h>

#include <boost/thread/exceptions.hpp>

#include <kivcore/config/Error.h>

namespace kivcore::threads {

// Call it only inside a catch block: the bare throw needs a current exception, and without one the
// program terminates. Other exception types pass through unchanged.
void TranslateCurrentLockError() {
  try {
    throw;
  } catch (const boost::thread_resource_error&) {
    config::ThrowError(1, "$$$/kiv/threads/Error/NotEnoughThreadResources=Not enough thread resources.", 106, 20, true,
                       config::ReplacementValue(), config::ReplacementValue(), config::ReplacementValue(),
                       config::ReplacementValue());
    throw;
  } catch (const boost::lock_error&) {
    config::ThrowError(1, "$$$/kiv/threads/Error/FailedToAcquireThreadLock=Failure to acquire thread lock.", 106, 21,
                       true, config::ReplacementValue(), config::ReplacementValue(), config::ReplacementValue(),
                       config::ReplacementValue());
    throw;
  }
}

}  // namespace kivcore::threads
