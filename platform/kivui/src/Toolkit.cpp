// The toolkit's sources live beside this file.
namespace kivui {}
