// The designer's scene is built here.
