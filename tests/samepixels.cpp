// Whether two image files decode to the same pixels, whatever their encoding:
//   same-pixels A B     exit status 0 if so, 1 (and why) if not, 2 if unreadable
#include <QImage>
#include <QImageReader>

#include <cstdio>

namespace {

// Reports a failure itself and returns a null image, which the conversion passes through. Bringing
// both files to one format lets their pixels be compared whatever format each was stored in.
QImage decode(const char *path)
{
    QImageReader reader(QString::fromLocal8Bit(path));
    const QImage image = reader.read();
    if (image.isNull())
        std::fprintf(stderr, "same-pixels: %s: %s\n", path,
                     reader.errorString().toLocal8Bit().constData());
    return image.convertToFormat(QImage::Format_ARGB32);
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 3) {
        std::fputs("usage: same-pixels A B\n", stderr);
        return 2;
    }
    const QImage a = decode(argv[1]);
    const QImage b = decode(argv[2]);
    // Tested only after both are decoded, so two unreadable files are both reported.
    if (a.isNull() || b.isNull())
        return 2;
    // Equal sizes also keep the loop's coordinates, taken from a, valid in b.
    if (a.size() != b.size()) {
        std::fprintf(stderr, "same-pixels: %s is %d x %d, %s %d x %d\n", argv[1], a.width(),
                     a.height(), argv[2], b.width(), b.height());
        return 1;
    }
    int differing = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (a.pixel(x, y) == b.pixel(x, y))
                continue;
            // Only the first difference, going row by row from the top, is printed; the loop runs
            // on to count the rest.
            if (differing++ == 0)
                std::fprintf(stderr, "same-pixels: first difference at (%d, %d): #%08x, #%08x\n", x,
                             y, a.pixel(x, y), b.pixel(x, y));
        }
    }
    if (differing) {
        // Widened before multiplying, as 50000 x 50000 pixels would overflow an int.
        std::fprintf(stderr, "same-pixels: %d of %lld pixels differ\n", differing,
                     static_cast<long long>(a.width()) * a.height());
        return 1;
    }
    std::printf("same-pixels: %d x %d, every pixel the same\n", a.width(), a.height());
    return 0;
}
